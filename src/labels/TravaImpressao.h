#pragma once
// The module-wide print lock: every label generator holds it for its whole
// run, so one request's labels never interleave with another's on a printer.
// It is created with the module and lives as long as the module is loaded;
// the user-interface thread never takes it.
#include <mutex>

// A mutex alone on its cache lines, so that the threads that wait on it do
// not slow down whatever would otherwise share those lines.
class alignas(128) TFixCriticalSection {
public:
    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }
    // BasicLockable, for std::lock_guard and std::unique_lock.
    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    std::mutex mutex_;
};
static_assert(sizeof(TFixCriticalSection) == 128);

// The module's one print lock.
TFixCriticalSection& TravaImpressaoEtiquetas();
