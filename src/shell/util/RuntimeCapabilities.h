#pragma once

namespace nimbi::shell {

// Whether this program is a debug build: one compiled without NDEBUG. The
// answer is fixed on the first read and kept for the run.
class RuntimeCapabilities {
public:
    RuntimeCapabilities() = delete;

    static bool isDebug();
    // Whether isDebug() has looked already.
    static bool hasDeterminedDebugStatus() { return s_hasDeterminedDebugStatus; }

private:
    static inline bool s_isDebug = false;
    static inline bool s_hasDeterminedDebugStatus = false;
};

}  // namespace nimbi::shell
