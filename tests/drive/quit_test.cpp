#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One of the built programs, running with no display from a folder that is also its home. It is killed
// if it is still there at the end of the test.
class Program {
public:
    Program(const TempFolder& home, const std::string& program, std::vector<std::string> arguments)
        : errors(home / "err"), arguments(std::move(arguments)) {
        std::string path = (AssetsFolder().parent_path() / program).string();
        // A graphics driver keeps memory to the end, which a leak checker in the program would take for a
        // leak and report in the exit status.
        std::vector<std::string> environment{"HOME=" + home.Path().string(), "SDL_VIDEODRIVER=offscreen",
                                             "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
        // Made before the fork: the child does nothing but what is safe there.
        std::vector<char*> argv{path.data()};
        for (std::string& argument : this->arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        const int error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        int input[2];
        if (error < 0 || pipe2(input, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot start the program");
        id = fork();
        if (id == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(error, STDOUT_FILENO);
            dup2(error, STDERR_FILENO);
            execve(path.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        close(error);
        close(input[0]);
        this->input = input[1];
    }

    ~Program() {
        if (id > 0 && !status) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
        close(input);
    }

    void Send(std::string_view line) const {
        [[maybe_unused]] const ssize_t written = write(input, line.data(), line.size());
    }

    // Whether the log has the text within `patience`.
    bool AwaitLog(std::string_view text, Clock::duration patience) const {
        for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;
             std::this_thread::sleep_for(20ms)) {
            if (ReadFile(errors).value_or("").find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The exit status, if the program ends within `patience`.
    std::optional<int> AwaitEnd(Clock::duration patience) {
        for (const auto deadline = Clock::now() + patience; !status && Clock::now() < deadline;
             std::this_thread::sleep_for(10ms)) {
            int raw = 0;
            if (waitpid(id, &raw, WNOHANG) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        return status;
    }

    pid_t Id() const { return id; }
    std::string Log() const { return ReadFile(errors).value_or(""); }

private:
    std::filesystem::path errors;
    std::vector<std::string> arguments;
    pid_t id = -1;
    int input = -1;
    std::optional<int> status;
};

// The remote configuration is to be read from a FIFO that nobody writes, where a worker that opened it would
// wait beyond the reach of any stop.
TEST(Quit, SigtermEndsTheGameAtOnceWhateverItsWorkersAreDoing) {
    for (const char* program : {"quendale", "quendale-drive"}) {
        const TempFolder home;
        ASSERT_EQ(mkfifo((home / "values.json").c_str(), 0600), 0);
        WriteFileAtomically(home / "settings.json", fmt::format(R"({{"remote_config_url": "file://{}"}})",
                                                                (home / "values.json").string()));
        Program game(home, program,
                     {"--data-dir", (home / "data").string(), "--config", (home / "settings.json").string()});
        game.Send("wait 5\n");
        ASSERT_TRUE(game.AwaitLog("Controller Load Info Finished", 30s)) << program << "\n" << game.Log();

        kill(game.Id(), SIGTERM);
        EXPECT_EQ(game.AwaitEnd(3s), EXIT_SUCCESS) << program << "\n" << game.Log();
    }
}

}  // namespace
}  // namespace quendale
