// Measures one start of a program under an X server of its own: the time
// from the start to the program's first mapped top-level window, and the
// program's memory a while later. Linux only (Xvfb, /proc).
//
// Usage: first_window [--settle SECONDS] [--hook COMMAND] -- PROGRAM [ARGS...]
//
// It starts Xvfb on a display the server picks itself (-displayfd), asks
// the server for the map events of the root's children, then starts the
// program and blocks on the X connection until the first window is mapped:
// nothing polls. After SECONDS (2 by default) it reads the program's peak
// and anonymous memory from /proc, runs COMMAND (with DISPLAY and
// BENCH_PID set) if given, and ends the program and the server. It prints
// one line of key=value pairs:
//   map_ms=... vmhwm_kb=... rssanon_kb=... threads=...
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "first_window: %s\n", what.c_str());
    std::exit(2);
}

// Starts Xvfb and returns its display name once it accepts connections.
std::string StartServer(pid_t& server) {
    int fds[2];
    if (pipe(fds) != 0) Fail("no pipe");
    server = fork();
    if (server < 0) Fail("cannot fork");
    if (server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it is ready.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) Fail("Xvfb did not start");
    return ":" + number;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A line of /proc/PID/status, such as "VmHWM", as a number (kB); -1 if absent.
long StatusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            std::istringstream value(line.substr(name.size() + 1));
            long number = -1;
            value >> number;
            return number;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    double settle = 2.0;
    std::string hook;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--settle" && first + 1 < argc) {
            settle = std::atof(argv[++first]);
        } else if (arg == "--hook" && first + 1 < argc) {
            hook = argv[++first];
        } else if (arg == "--") {
            ++first;
            break;
        } else {
            break;
        }
    }
    if (first >= argc) Fail("usage: first_window [--settle S] [--hook CMD] -- PROGRAM [ARGS...]");

    pid_t server = 0;
    const std::string display = StartServer(server);
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        Stop(server);
        Fail("cannot open display " + display);
    }
    const Window root = DefaultRootWindow(x);
    XSelectInput(x, root, SubstructureNotifyMask);
    XSync(x, False);

    const auto start = Clock::now();
    const pid_t program = fork();
    if (program < 0) Fail("cannot fork");
    if (program == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[first], argv + first);
        _exit(127);
    }

    // Block on the connection until the first top-level window is mapped;
    // give up after 30 s or when the program has ended.
    double mapMs = -1;
    const int fd = ConnectionNumber(x);
    while (mapMs < 0) {
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            const bool mappedOnRoot = event.type == MapNotify && event.xmap.event == root;
            if (mappedOnRoot && !event.xmap.override_redirect) {
                mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (mapMs >= 0) break;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, 30000);
        if (ready == 0 || waitpid(program, nullptr, WNOHANG) == program) {
            Stop(program);
            XCloseDisplay(x);
            Stop(server);
            Fail(std::string("no window from ") + argv[first]);
        }
        if (ready < 0 && errno != EINTR) Fail("poll failed");
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long hwm = StatusField(program, "VmHWM");
    const long anon = StatusField(program, "RssAnon");
    const long threads = StatusField(program, "Threads");
    std::printf("map_ms=%.3f vmhwm_kb=%ld rssanon_kb=%ld threads=%ld\n", mapMs, hwm, anon, threads);
    std::fflush(stdout);

    if (!hook.empty()) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("BENCH_PID", std::to_string(program).c_str(), 1);
            execl("/bin/sh", "sh", "-c", hook.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
    }

    Stop(program);
    XCloseDisplay(x);
    Stop(server);
    return 0;
}
