/*
 * Covers the kit's keyed queue, its ordered dictionary and its helpers for sequences and lists.
 * Most tests compare whole results in order, because order is what these types and functions
 * promise. The shuffles run in a test world, and the remaining tests need none.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/scene/record.h"
#include "kit/essentials/enumerable_extensions.h"
#include "kit/essentials/extension_method.h"
#include "kit/essentials/list_extensions.h"
#include "kit/essentials/u_dictionary.h"
#include "kit/essentials/u_queue.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using namespace IEnumerableExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

bool IsEven(int number) {
    return number % 2 == 0;
}

std::vector<int> Counting(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(UQueue, MovesARequeuedKeyToTheBackUnlessItReplacesInPlace) {
    UQueue<char, int> queue;
    for (const char key : {'a', 'b', 'c', 'd'}) queue.Enqueue(key, key - 'a' + 1);
    // The queue starts as a=1, b=2, c=3, d=4. Queueing 'a' again moves it to the back with 10,
    // while the replacing call leaves 'b' at its place with 20. Without 'c' the order is b, d, a,
    // hence 20, 4, 10. Removing the unknown 'z' changes nothing.
    queue.Enqueue('a', 10);
    queue.Enqueue('b', 20, /*replace=*/true);
    queue.Remove('c');
    queue.Remove('z');

    EXPECT_EQ(queue['a'], 10);
    // Reading an absent key gives 0 and does not add it, as the count of 3 on the next line shows.
    EXPECT_EQ(queue['z'], 0);
    EXPECT_EQ(queue.Count(), 3u);
    // The fourth call meets an empty queue and gives the default value instead of failing.
    for (const int expected : {20, 4, 10, 0}) EXPECT_EQ(queue.Dequeue(), expected);
    EXPECT_FALSE(queue.Contains('a'));
}

TEST(UDictionary, KeepsItsOrderThroughRemovalAndStorage) {
    UDictionary<std::string, int> ages{{"z", 1}, {"m", 2}, {"a", 3}};
    ages.Remove("z");
    ages["a"] = 4;
    ages["new"] = 5;
    ages.Add({"only listed", 6});

    // The entry passed to Add does not survive storage. Those set by key do, in the order they
    // first came: "a" keeps its place although its value was changed.
    const auto loaded = FromJsonText<decltype(ages)>(ToJsonText(ages));
    EXPECT_THAT(ToList(loaded), ElementsAre(Pair("m", 2), Pair("a", 4), Pair("new", 5)));
}

TEST(UDictionary, RefusesUnequalListsAndRepeatedKeys) {
    // Returns a callable because the matcher has to make the call itself to catch the exception;
    // the EXPECT_THROW below therefore calls the result with ().
    const auto load = [](const char* text) { return [text] { FromJsonText<UDictionary<int, int>>(text); }; };
    EXPECT_THAT(load(R"({"keys":[1,2],"values":[1]})"),
                testing::ThrowsMessage<std::exception>(testing::StartsWith("there are 2 keys and 1 values")));
    EXPECT_THROW(load(R"({"keys":[1,1],"values":[1,2]})")(), std::invalid_argument);
}

TEST(Sequences, LazyOnesWalkTheirSourceAnewEachTimeButDistinctByRemembers) {
    std::vector numbers{1, 2, 3, 4};
    auto evens = Filter(numbers, IsEven);
    EXPECT_THAT(ToList(evens), ElementsAre(2, 4));
    numbers[0] = 6;
    // The filter was built before the change and still sees the 6, since it reads the vector at
    // each walk.
    EXPECT_THAT(ToList(evens), ElementsAre(6, 2, 4));

    auto distinct = DistinctBy(numbers, IsEven);
    EXPECT_THAT(ToList(distinct), ElementsAre(6, 3));
    // The keys met on the first walk, even and odd, stay remembered, so on a second walk each
    // element counts as a repeat.
    EXPECT_THAT(ToList(distinct), IsEmpty());
}

TEST(Sequences, EagerOnesKeepTheOrderAndAnswerDefaultsForNothing) {
    const std::vector numbers{1, 2, 3, 4};
    EXPECT_EQ(Find(numbers, IsEven), 2);
    EXPECT_EQ(Find(numbers, 9), 0);
    EXPECT_THAT(MapFilter(numbers, IsEven, [](int number) { return number + 1; }), ElementsAre(3, 5));
    // The callback gets the element first and the running value second. From 9 it goes 91, 912,
    // 9123, 91234.
    EXPECT_EQ(Reduce(
                  numbers, [](int digit, int sum) { return sum * 10 + digit; }, 9),
              91234);
    EXPECT_THAT(WithoutNull(std::vector<const int*>{nullptr, &numbers[1]}), ElementsAre(&numbers[1]));
    // Zero is an ordinary number here; dropping applies to null pointers.
    EXPECT_THAT(WithoutNull(std::vector{0, 1}), ElementsAre(0, 1));

    std::vector<int> weighted;
    ForEach(numbers, [&](int number, int position) { weighted.push_back(number * position); });
    EXPECT_THAT(weighted, ElementsAre(0, 2, 6, 12));
}

TEST(Lists, ARemovalSafeWalkSkipsNothingAndAReductionRefusesChange) {
    std::vector list{1, 2, 3, 4, 5};
    std::vector<int> visited;
    // The callback changes the list under the walk: 1 removes itself, 3 removes the 2 already
    // visited, and 4 appends a 6. Later elements shift twice, yet each is visited once, the new
    // one included.
    ListExtensions::ForEachRemovalSafe(list, [&](int element) {
        visited.push_back(element);
        if (element == 1) std::erase(list, 1);
        if (element == 3) std::erase(list, 2);
        if (element == 4) list.push_back(6);
    });
    EXPECT_THAT(visited, ElementsAre(1, 2, 3, 4, 5, 6));

    const auto meddle = [&](int, int sum, int) {
        list.pop_back();
        return sum;
    };
    // The callback shortens the list during the reduction, which is answered with an exception and
    // not with a sum over changed data.
    EXPECT_THROW(ListExtensions::Reduce(list, meddle, 0), std::logic_error);
}

using Shuffles = WorldTest;

TEST_F(Shuffles, TheListShuffleMovesEveryElement) {
    // Starts at 2 because a single element has nowhere to move. Counting makes each value equal to
    // its position, so a number that matches its position afterwards has not moved.
    for (std::size_t count = 2; count < 40; ++count) {
        std::vector<int> numbers = Counting(count);
        ListExtensions::Shuffle(numbers);
        EXPECT_TRUE(std::ranges::is_permutation(numbers, Counting(count)));
        ForEach(numbers, [](int number, int position) { EXPECT_NE(number, position); });
    }
}

TEST_F(Shuffles, TheSecureShuffleCopesWithLongLists) {
    std::vector<int> numbers = Counting(1000);
    ExtensionMethod::Shuffle(numbers);
    // This shuffle may leave single elements in place; it just has to change the order as a whole.
    EXPECT_NE(numbers, Counting(1000));
    EXPECT_TRUE(std::ranges::is_permutation(numbers, Counting(1000)));
}

}  // namespace
}  // namespace quendale
