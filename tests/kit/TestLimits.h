// Real-time limits of the tests, all from one scale: QV_TEST_TIME_SCALE (a positive number,
// default 1), which the build also applies to each test program's own CTest limit. A slow or
// loaded machine sets it higher. A wait on a condition ends as soon as the condition holds, so
// a larger scale only makes a failing test take longer; waits that must see nothing come (a
// quiet line, say) are not limits and are not scaled.
#pragma once

#include <chrono>
#include <cstdlib>

// The scale the run was given; 1 when it is missing or not a positive number.
inline double TestTimeScale() {
    static const double scale = [] {
        const char* text = std::getenv("QV_TEST_TIME_SCALE");
        if (text == nullptr) {
            return 1.0;
        }
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        return end != text && *end == '\0' && value > 0 ? value : 1.0;
    }();
    return scale;
}

// Base, a limit that holds on a machine at twice the load of a CI run, times the scale.
inline std::chrono::milliseconds ScaledLimit(std::chrono::milliseconds Base) {
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
        static_cast<double>(Base.count()) * TestTimeScale()));
}

// How long a wait for something that must come (a window shown, a reply, a thread's word)
// gives it before the test fails.
inline std::chrono::milliseconds ConditionLimit() {
    return ScaledLimit(std::chrono::seconds(30));
}

// How long a child program's start may take before its first word. It is the longest wait of
// the tests and the one load stretches most: the whole main form under the sanitizers took up
// to 12 s beside a load of 22 on 8 cores. The wait ends as soon as the child ends, so this
// bounds only a child that lives on without starting; it holds at three times a CI run's load
// and stays well under CTest's limit of a test program, so that a start that never comes fails
// its own test with what the child did.
inline std::chrono::milliseconds ProgramStartLimit() {
    return ScaledLimit(std::chrono::seconds(180));
}
