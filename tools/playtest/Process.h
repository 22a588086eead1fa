// Another program, run for as long as this object lives.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace saltmarrow {

class Process {
public:
    /// An Error when it cannot be started.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;

    /// A program that was built along with this one.
    static std::string besideThisOne(std::string_view name);
    /// A figure of a process's status in megabytes, such as "VmHWM", its peak of resident memory.
    static double megabytes(std::string_view figure, const std::string& process = "self");

    /// The next line of what it prints that contains `part`; an Error if it ends without one, or first prints a line
    /// that begins with `failure`.
    std::string awaitLine(std::string_view part, std::string_view failure = {});
    /// Lets it finish; an Error, with what it printed, unless it succeeds.
    void finish();
    void askToQuit() const;
    /// Ends it with a signal, and waits until it is gone.
    void kill(int signal);
    pid_t id() const { return child; }

private:
    bool readLine(std::string& line);
    int reap();

    std::string name;
    pid_t child = 0;
    std::FILE* output = nullptr;
};

} // namespace saltmarrow
