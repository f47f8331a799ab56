#pragma once
// Starting a driver program of the tests: its standard output comes back
// through a pipe, which the test reads.
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

// One running driver and the read end of its standard output.
struct Pilote {
    pid_t pid = -1;
    int sortie = -1;
};

// Starts programme with these arguments; pid -1 when it could not start.
inline Pilote lancerpilote(const std::string& programme, const std::vector<std::string>& arguments) {
    Pilote p;
    int tube[2];
    if (::pipe(tube) != 0) return p;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addclose(&actions, tube[1]);
    std::vector<char*> a = {const_cast<char*>(programme.c_str())};
    for (const std::string& s : arguments)
        a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    if (posix_spawn(&p.pid, programme.c_str(), &actions, nullptr, a.data(), environ) != 0)
        p.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    p.sortie = tube[0];
    return p;
}
