#include "platform/fichiers.h"

#include "platform/texte.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#else
#include <process.h>
#endif

namespace fs = std::filesystem;

std::function<bool(const std::string&)> crochetavantremplacement;

namespace {
fs::path chemindisque(const std::string& chemin) {
    return fs::path(utf8(chemin));
}

int processus() {
#ifndef _WIN32
    return static_cast<int>(::getpid());
#else
    return _getpid();
#endif
}

std::string nomhote() {
#ifndef _WIN32
    char n[256] = {};
    if (::gethostname(n, sizeof n - 1) != 0) return "poste";
    std::string r;
    for (const char* c = n; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-') r += *c;
    return r.empty() ? "poste" : r;
#else
    return "poste";
#endif
}

// Temporary files of a file are hidden beside it as ".NAME.HOST.PID.N.tmp~":
// each save has its own, so two copies of the program saving the same pupil from
// two machines never write into one another's, and the last rename wins whole.
std::string prefixetemporaire(const fs::path& p) {
    return "." + p.filename().string() + ".";
}

// A save killed before its rename leaves its temporary behind. Those of a
// process of this machine that no longer runs are removed at once; those of
// another machine only when they are old enough that no save can still be
// writing them.
void nettoyertemporaires(const fs::path& p) {
    static const std::string hote = nomhote();
    const std::string prefixe = prefixetemporaire(p);
    const fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code e;
    fs::directory_iterator it(dossier, e), fin;
    for (; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        if (nom.size() <= prefixe.size() + 5 || nom.compare(0, prefixe.size(), prefixe) != 0 ||
            nom.compare(nom.size() - 5, 5, ".tmp~") != 0)
            continue;
        // HOST.PID.N between the prefix and the end.
        const std::string milieu = nom.substr(prefixe.size(), nom.size() - prefixe.size() - 5);
        const size_t point1 = milieu.find('.');
        const size_t point2 = point1 == std::string::npos ? point1 : milieu.find('.', point1 + 1);
        if (point2 == std::string::npos) continue;
        bool abandonne = false;
#ifndef _WIN32
        if (milieu.compare(0, point1, hote) == 0 && point1 == hote.size()) {
            const long pid = std::strtol(milieu.c_str() + point1 + 1, nullptr, 10);
            abandonne = pid > 0 && pid != processus() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
                        errno == ESRCH;
        }
#endif
        if (!abandonne) {
            std::error_code e2;
            const auto quand = fs::last_write_time(it->path(), e2);
            abandonne = !e2 && fs::file_time_type::clock::now() - quand > std::chrono::minutes(10);
        }
        if (abandonne) {
            std::error_code e2;
            fs::remove(it->path(), e2);
        }
    }
}

bool ecrireetvider(const fs::path& p, const std::string& contenu) {
#ifndef _WIN32
    // Created exclusively: never a file another save is writing.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* d = contenu.data();
    size_t reste = contenu.size();
    while (reste > 0) {
        ssize_t n = ::write(fd, d, reste);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        d += n;
        reste -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
#else
    if (fs::exists(p)) return false;
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    f.flush();
    return static_cast<bool>(f);
#endif
}
} // namespace

bool lirefichier(const std::string& chemin, std::string& contenu) {
    std::ifstream f(chemindisque(chemin), std::ios::binary);
    if (!f) return false;
    std::error_code e;
    if (fs::is_directory(chemindisque(chemin), e)) return false;
    std::string r;
    char bloc[65536];
    while (f.read(bloc, sizeof bloc) || f.gcount() > 0)
        r.append(bloc, static_cast<size_t>(f.gcount()));
    if (f.bad()) return false;
    contenu = std::move(r);
    return true;
}

bool ecrirefichier(const std::string& chemin, const std::string& contenu) {
    fs::path p = chemindisque(chemin);
    std::error_code e;
    if (fs::is_directory(p, e)) return false;
    // A hidden name beside the file: a write cut short leaves nothing that
    // looks like a pupil's file.
    static std::atomic<unsigned> compteur{0};
    static const std::string hote = nomhote();
    fs::path temporaire =
        p.parent_path() / (prefixetemporaire(p) + hote + "." + std::to_string(processus()) + "." +
                           std::to_string(compteur++) + ".tmp~");
    nettoyertemporaires(p);
    if (!ecrireetvider(temporaire, contenu)) {
        fs::remove(temporaire, e);
        return false;
    }
    if (crochetavantremplacement && !crochetavantremplacement(utf8(temporaire.string()))) {
        fs::remove(temporaire, e);
        return false;
    }
    fs::rename(temporaire, p, e);
    if (e) {
        fs::remove(temporaire, e);
        return false;
    }
#ifndef _WIN32
    // The rename itself must reach the disk before we say the file is written.
    fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
    int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
    return true;
}

bool ouvrable(const std::string& chemin) {
    std::error_code e;
    if (fs::is_directory(chemindisque(chemin), e)) return false;
    std::ifstream f(chemindisque(chemin), std::ios::binary);
    return static_cast<bool>(f);
}

bool existedossier(const std::string& chemin) {
    std::error_code e;
    return fs::is_directory(chemindisque(chemin), e);
}

bool creerdossier(const std::string& chemin) {
    std::error_code e;
    fs::create_directory(chemindisque(chemin), e);
    return fs::is_directory(chemindisque(chemin), e);
}

bool supprimerdossier(const std::string& chemin) {
    std::error_code e;
    return fs::is_directory(chemindisque(chemin), e) && fs::remove(chemindisque(chemin), e);
}

bool supprimerfichier(const std::string& chemin) {
    std::error_code e;
    return fs::is_regular_file(chemindisque(chemin), e) && fs::remove(chemindisque(chemin), e);
}

namespace {
std::vector<std::string> lister(const std::string& dossier, bool dossiers) {
    std::vector<std::string> r;
    std::error_code e;
    for (fs::directory_iterator it(chemindisque(dossier), e), fin; !e && it != fin;
         it.increment(e)) {
        std::error_code e2;
        bool estdossier = it->is_directory(e2);
        if (dossiers ? estdossier : it->is_regular_file(e2))
            r.push_back(cp1252(it->path().filename().string()));
    }
    return r;
}
} // namespace

std::vector<std::string> listerfichiers(const std::string& dossier) {
    return lister(dossier, false);
}
std::vector<std::string> listerdossiers(const std::string& dossier) {
    return lister(dossier, true);
}

long longueurfichier(const std::string& chemin) {
    std::error_code e;
    auto n = fs::file_size(chemindisque(chemin), e);
    return e ? -1 : static_cast<long>(n);
}

std::string dossiercourant() {
    std::error_code e;
    return cp1252(fs::current_path(e).string());
}

std::string dossierpersonnel() {
#ifdef _WIN32
    const char* d = std::getenv("USERPROFILE");
#else
    const char* d = std::getenv("HOME");
#endif
    std::string r = d ? cp1252(d) : dossiercourant();
    while (r.size() > 1 && r.back() == separateur)
        r.pop_back();
    return r;
}

bool changerdossier(const std::string& chemin) {
    std::error_code e;
    fs::current_path(chemindisque(chemin), e);
    return !e;
}
