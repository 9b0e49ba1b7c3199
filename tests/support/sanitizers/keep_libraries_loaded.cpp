// Graphics drivers keep memory in their globals. Once SDL has unloaded them, the leak checker would report
// it, under addresses that no suppression can name.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
