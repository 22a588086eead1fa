/*
 * Starts a program with its output and errors joined in one pipe, and reads that pipe line by
 * line. `child` is the process id until reap() has collected the exit status and set it to 0, so
 * the destructor sends no signal after finish().
 */
#include "playtest/Process.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <utility>

namespace saltmarrow {

Process::Process(std::vector<std::string> command) : name(command.at(0)) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    // The flag keeps both ends from passing to the new program, whose own streams are duplicates
    // of the write end and stay open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Error("no pipe can be made for {}", name);
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&redirections, ends[1], stream);
    const int failure = posix_spawnp(&child, words[0], &redirections, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While this copy of the write end is open, reading would never reach the end of the output.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw Error("{} cannot be started", name);
    }
    output = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(SIGTERM);
    std::fclose(output);
}

std::string Process::besideThisOne(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A line such as "VmHWM: 2048 kB" is cut after the colon, and 2048 / 1024 gives 2.
double Process::megabytes(std::string_view figure, const std::string& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(figure)) return std::stod(line.substr(figure.size() + 1)) / 1024;
    throw Error("the system does not tell {}", figure);
}

bool Process::readLine(std::string& line) {
    line.clear();
    // The newline is dropped. A last line without one still counts, and an empty line is not the
    // end.
    for (int letter = 0; (letter = std::fgetc(output)) != EOF; line += static_cast<char>(letter))
        if (letter == '\n') return true;
    return !line.empty();
}

std::string Process::awaitLine(std::string_view part, std::string_view failure) {
    for (std::string line; readLine(line);) {
        if (line.find(part) != std::string::npos) return line;
        if (!failure.empty() && line.starts_with(failure)) throw Error("{} failed: {}", name, line);
    }
    throw Error("{} ended without saying '{}'", name, part);
}

void Process::finish() {
    std::string said;
    // Reads to the end before waiting, since a program blocked on a full pipe would never exit.
    for (std::string line; readLine(line);) said += line + "\n";
    if (reap() != 0) throw Error("{} failed:\n{}", name, said);
}

void Process::askToQuit() const {
    ::kill(child, SIGTERM);
}

void Process::kill(int signal) {
    // An id of 0 would send the signal to this program's whole process group.
    if (child == 0) return;
    ::kill(child, signal);
    reap();
}

int Process::reap() {
    int status = 0;
    waitpid(std::exchange(child, 0), &status, 0);
    return status;
}

} // namespace saltmarrow
