#include "platform/fichiers.h"

#include "platform/texte.h"

#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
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
#include <sys/stat.h>
#include <unistd.h>
#else
#include <process.h>
#endif

namespace fs = std::filesystem;

std::function<bool(const std::string&)> crochetavantremplacement;
int delaiverrou = 5000;
int ageverrou = 30;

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

// A random token: two copies of the program never draw the same one, whatever
// their computers' names and process numbers.
std::string jeton() {
    static std::mt19937_64 generateur;
    static int proprietaire = 0;
    // Seeded again in a process made by fork: a child draws its own tokens.
    if (proprietaire != processus()) {
        proprietaire = processus();
        std::random_device r;
        std::seed_seq graine{r(), r(), r(), r(), static_cast<unsigned>(proprietaire),
                             static_cast<unsigned>(
                                 std::chrono::steady_clock::now().time_since_epoch().count())};
        generateur.seed(graine);
    }
    static const char* chiffres = "0123456789abcdef";
    std::string r;
    uint64_t n = generateur();
    for (int i = 0; i < 16; ++i, n >>= 4)
        r += chiffres[n & 15];
    return r;
}

// This start of this computer: two computers of one name, or one computer
// started again, are told apart by it.
std::string demarragemachine() {
    std::string id;
    std::ifstream f("/proc/sys/kernel/random/boot_id");
    if (f) std::getline(f, id);
    std::erase_if(id, [](char c) { return !std::isxdigit(static_cast<unsigned char>(c)); });
    return id.empty() ? "0" : id;
}

// Temporary files of a file are hidden beside it as
// ".NAME.HOST-START.PID.TOKEN.tmp~": each save has its own, so two copies of
// the program saving the same pupil from two machines never write into one
// another's, and the last rename wins whole. START (the start of this
// computer) tells apart two computers of one name.
std::string prefixetemporaire(const fs::path& p) {
    return "." + p.filename().string() + ".";
}

const std::string& poste() {
    static const std::string p = nomhote() + "-" + demarragemachine().substr(0, 8);
    return p;
}

fs::path temporaire(const fs::path& p) {
    return p.parent_path() / (prefixetemporaire(p) + poste() + "." + std::to_string(processus()) +
                              "." + jeton() + ".tmp~");
}

// A save killed before its rename leaves its temporary behind: one of a
// process of this very start of this computer that no longer runs is removed
// at once, any other once it is older than any save takes, by the server's
// clock (the age of the new temporary maison, made just now on the same disk).
void nettoyertemporaires(const fs::path& p, const fs::path& maison) {
    const std::string prefixe = prefixetemporaire(p) + poste() + ".";
    const std::string tous = prefixetemporaire(p);
    const fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code e;
    // Without maison, only those of processes of this computer that are gone.
    const auto maintenant = maison.empty() ? fs::file_time_type{} : fs::last_write_time(maison, e);
    if (e) return;
    fs::directory_iterator it(dossier, e), fin;
    for (; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        if (nom.size() <= tous.size() + 5 || nom.compare(0, tous.size(), tous) != 0 ||
            nom.compare(nom.size() - 5, 5, ".tmp~") != 0 || it->path() == maison)
            continue;
        bool abandonne = false;
#ifndef _WIN32
        if (nom.compare(0, prefixe.size(), prefixe) == 0) {
            const long pid = std::strtol(nom.c_str() + prefixe.size(), nullptr, 10);
            abandonne = pid > 0 && pid != processus() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
                        errno == ESRCH;
        }
#endif
        std::error_code e2;
        const auto quand = fs::last_write_time(it->path(), e2);
        if (abandonne || (!maison.empty() && !e2 &&
                          maintenant - quand > std::chrono::seconds(ageverrou)))
            fs::remove(it->path(), e2);
    }
}

bool ecrireetvider(const fs::path& p, const std::string& contenu, bool vider = true) {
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
    bool ok = !vider || ::fsync(fd) == 0;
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

bool lirefichier(const std::string& chemin, std::string& contenu, size_t maximum) {
    const fs::path p = chemindisque(chemin);
    std::string r;
#ifndef _WIN32
    // Opened without waiting (a FIFO would wait for a writer), then kept only
    // when it is a regular file.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<unsigned long long>(st.st_size) <= maximum;
    if (ok) {
        const int drapeaux = ::fcntl(fd, F_GETFL);
        ok = drapeaux >= 0 && ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) == 0;
    }
    if (ok) r.reserve(static_cast<size_t>(st.st_size));
    char bloc[65536];
    while (ok) {
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        // A file that grows while it is read is still held to its bound.
        if (r.size() + static_cast<size_t>(n) > maximum) ok = false;
        else r.append(bloc, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return false;
#else
    std::error_code e;
    if (!fs::is_regular_file(p, e) || fs::file_size(p, e) > maximum || e) return false;
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    char bloc[65536];
    while (f.read(bloc, sizeof bloc) || f.gcount() > 0) {
        if (r.size() + static_cast<size_t>(f.gcount()) > maximum) return false;
        r.append(bloc, static_cast<size_t>(f.gcount()));
    }
    if (f.bad()) return false;
#endif
    contenu = std::move(r);
    return true;
}

bool existechemin(const std::string& chemin) {
    std::error_code e;
    return fs::exists(fs::symlink_status(chemindisque(chemin), e));
}

namespace {
// The rename itself must reach the disk before a file is said written.
void viderdossier(const fs::path& p) {
#ifndef _WIN32
    fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
    int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)p;
#endif
}

// Writes the temporary of p; verifier, when given, is asked just before the
// rename whether it may go on (the lock is still ours).
bool remplacer(const fs::path& p, const std::string& contenu,
               const std::function<bool()>& verifier) {
    std::error_code e;
    if (fs::is_directory(p, e)) return false;
    // A hidden name beside the file: a write cut short leaves nothing that
    // looks like a pupil's file.
    const fs::path t = temporaire(p);
    nettoyertemporaires(p, {});
    if (!ecrireetvider(t, contenu)) {
        fs::remove(t, e);
        return false;
    }
    nettoyertemporaires(p, t);
    if ((crochetavantremplacement && !crochetavantremplacement(utf8(t.string()))) ||
        (verifier && !verifier())) {
        fs::remove(t, e);
        return false;
    }
    fs::rename(t, p, e);
    if (e) {
        fs::remove(t, e);
        return false;
    }
    viderdossier(p);
    return true;
}
} // namespace

bool ecrirefichier(const std::string& chemin, const std::string& contenu) {
    return remplacer(chemindisque(chemin), contenu, nullptr);
}

bool creerfichier(const std::string& chemin, const std::string& contenu) {
    const fs::path p = chemindisque(chemin);
    std::error_code e;
    if (fs::exists(fs::symlink_status(p, e))) return false;
    const fs::path t = temporaire(p);
    if (!ecrireetvider(t, contenu) ||
        (crochetavantremplacement && !crochetavantremplacement(utf8(t.string())))) {
        fs::remove(t, e);
        return false;
    }
    bool cree = false;
#ifndef _WIN32
    // A hard link is made atomically by the server, NFS and SMB alike, and
    // fails when the name exists: the file appears whole or not at all.
    if (::link(t.c_str(), p.c_str()) == 0) {
        cree = true;
    } else if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS || errno == EMLINK) {
        // A file system without links: the caller's lock makes this the only
        // creator.
        cree = !fs::exists(fs::symlink_status(p, e));
        if (cree) {
            fs::rename(t, p, e);
            cree = !e;
        }
    }
#else
    cree = !fs::exists(p, e);
    if (cree) {
        fs::rename(t, p, e);
        cree = !e;
    }
#endif
    fs::remove(t, e);
    if (cree) viderdossier(p);
    return cree;
}

bool ouvrable(const std::string& chemin) {
#ifndef _WIN32
    // A FIFO or a device in place of a data file is no data file.
    const int fd = ::open(chemindisque(chemin).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool r = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return r;
#else
    std::error_code e;
    if (!fs::is_regular_file(chemindisque(chemin), e)) return false;
    std::ifstream f(chemindisque(chemin), std::ios::binary);
    return static_cast<bool>(f);
#endif
}

bool existedossier(const std::string& chemin) {
    std::error_code e;
    return fs::is_directory(chemindisque(chemin), e);
}

bool dossierdelutilisateur(const std::string& chemin) {
#ifndef _WIN32
    struct stat st {};
    if (::stat(chemindisque(chemin).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::geteuid() == 0 || st.st_uid == ::geteuid();
#else
    return existedossier(chemin);
#endif
}

bool creerdossier(const std::string& chemin) {
    std::error_code e;
    fs::create_directory(chemindisque(chemin), e);
    return fs::is_directory(chemindisque(chemin), e);
}

bool creerdossierneuf(const std::string& chemin) {
    std::error_code e;
    return fs::create_directory(chemindisque(chemin), e) && !e;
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
std::vector<Entree> listerentrees(const std::string& dossier) {
    std::vector<Entree> r;
    std::error_code e;
    for (fs::directory_iterator it(chemindisque(dossier), e), fin; !e && it != fin;
         it.increment(e)) {
        std::error_code e2;
        const fs::file_status s = it->symlink_status(e2);
        Entree n;
        n.nom = cp1252(it->path().filename().string());
        if (e2) {
            n.sorte = Sorte::autre;
        } else if (fs::is_symlink(s)) {
            n.sorte = Sorte::lien;
        } else if (fs::is_directory(s)) {
            n.sorte = Sorte::dossier;
        } else if (fs::is_regular_file(s)) {
            n.sorte = Sorte::fichier;
            const auto t = it->file_size(e2);
            n.taille = e2 ? 0 : static_cast<unsigned long long>(t);
        }
        r.push_back(std::move(n));
    }
    return r;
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

// ---------------------------------------------------------------- the room's lock

namespace {
fs::path cheminverrou(const fs::path& p) {
    return p.parent_path() / ("." + p.filename().string() + ".verrou");
}

std::string lireproprietaire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string r;
    if (f) std::getline(f, r);
    return r;
}

// The owner a lock names: "HOST BOOT PID TOKEN".
struct Proprietaire {
    std::string hote, demarrage, jeton;
    long pid = 0;
};

Proprietaire lireproprietaire(const std::string& ligne) {
    Proprietaire p;
    std::string pid;
    size_t debut = 0;
    int champ = 0;
    while (debut <= ligne.size() && champ < 4) {
        size_t fin = ligne.find(' ', debut);
        if (fin == std::string::npos) fin = ligne.size();
        const std::string m = ligne.substr(debut, fin - debut);
        (champ == 0 ? p.hote : champ == 1 ? p.demarrage : champ == 2 ? pid : p.jeton) = m;
        ++champ;
        debut = fin + 1;
    }
    p.pid = std::strtol(pid.c_str(), nullptr, 10);
    return p;
}

// Whether the lock is the leftover of an owner that died: a process of this
// very start of this computer that no longer runs, or a lock older than any
// save takes (maintenant is the server's time).
bool abandonne(const std::string& ligne, fs::file_time_type quand, fs::file_time_type maintenant) {
    static const std::string hote = nomhote(), demarrage = demarragemachine();
    if (maintenant - quand > std::chrono::seconds(ageverrou)) return true;
#ifndef _WIN32
    const Proprietaire p = lireproprietaire(ligne);
    if (p.hote == hote && p.demarrage == demarrage && p.pid > 0 && p.pid != processus())
        return ::kill(static_cast<pid_t>(p.pid), 0) != 0 && errno == ESRCH;
#else
    (void)ligne;
#endif
    return false;
}

void attendre() {
    // A short random wait: copies that met at the lock do not meet again.
    const auto n = std::stoul(jeton().substr(0, 4), nullptr, 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + static_cast<int>(n % 11)));
}
} // namespace

Verrou::Verrou(const std::string& chemin) {
    static const std::string hote = nomhote(), demarrage = demarragemachine();
    const fs::path p = chemindisque(chemin);
    const fs::path v = cheminverrou(p);
    verrou_ = v.string();
    proprietaire_ = hote + " " + demarrage + " " + std::to_string(processus()) + " " + jeton();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiverrou);
    std::error_code e;
    // The lock is prepared whole under a name of its own, then linked to the
    // lock's name: the server makes the link atomically or refuses it.
    const fs::path a = v.parent_path() / (v.filename().string() + "." + jeton());
    // A lock needs no flush to the disk: one lost in a crash is an abandoned one.
    if (!ecrireetvider(a, proprietaire_ + "\n", false)) {
        // The folder cannot be written: the lock can never be had.
        fs::remove(a, e);
        occupe_ = false;
        return;
    }
    for (;;) {
        bool lie = false;
#ifndef _WIN32
        if (::link(a.c_str(), v.c_str()) == 0) {
            lie = true;
        } else if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS || errno == EMLINK) {
            // No links on this file system: an exclusive creation instead.
            int fd = ::open(v.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const std::string l = proprietaire_ + "\n";
                lie = ::write(fd, l.data(), l.size()) == static_cast<ssize_t>(l.size());
                ::close(fd);
                if (!lie) fs::remove(v, e);
            }
        }
#else
        if (!fs::exists(v, e)) {
            fs::copy_file(a, v, e);
            lie = !e;
        }
#endif
        // A link whose answer was lost on the network may still have been
        // made: the lock's content says.
        if (!lie) lie = lireproprietaire(v) == proprietaire_;
        if (lie) {
            fs::remove(a, e);
            tenu_ = true;
            return;
        }
        // Taken: its age is read against the server's clock, which dates our
        // own file when it is touched.
        const std::string autre = lireproprietaire(v);
        std::error_code e1, e2;
#ifndef _WIN32
        ::utimensat(AT_FDCWD, a.c_str(), nullptr, 0);
#else
        fs::last_write_time(a, fs::file_time_type::clock::now(), e2);
#endif
        const auto quand = fs::last_write_time(v, e1);
        const auto maintenant = fs::last_write_time(a, e2);
        if (!e1 && !e2 && abandonne(autre, quand, maintenant)) {
            // Broken by renaming it aside: of two copies that found it
            // abandoned, only one renames that lock; the other, having
            // renamed a fresh one, puts it back.
            const fs::path casse = v.parent_path() / (v.filename().string() + ".casse." + jeton());
            fs::rename(v, casse, e);
            if (!e) {
                if (lireproprietaire(casse) != autre) {
#ifndef _WIN32
                    [[maybe_unused]] int r = ::link(casse.c_str(), v.c_str());
#endif
                }
                fs::remove(casse, e);
            }
            continue;
        }
        if (std::chrono::steady_clock::now() >= fin) {
            fs::remove(a, e);
            return;
        }
        attendre();
    }
}

Verrou::~Verrou() {
    if (!tenu_) return;
    // Only our own lock is removed: one broken as abandoned may be another's now.
    std::error_code e;
    if (toujourstenu()) fs::remove(fs::path(verrou_), e);
}

bool Verrou::toujourstenu() const {
    return tenu_ && lireproprietaire(fs::path(verrou_)) == proprietaire_;
}

Changement modifierfichier(const std::string& chemin,
                             const std::function<bool(bool existe, std::string& contenu)>& appliquer) {
    const Verrou verrou(chemin);
    if (!verrou.tenu()) return verrou.occupe() ? Changement::occupee : Changement::echec;
    const fs::path p = chemindisque(chemin);
    std::error_code e;
    const bool existe = fs::exists(fs::symlink_status(p, e));
    std::string contenu;
    if (existe && !lirefichier(chemin, contenu)) return Changement::echec;
    if (!appliquer(existe, contenu)) return Changement::inchangee;
    if (!remplacer(p, contenu, [&verrou] { return verrou.toujourstenu(); }))
        return verrou.toujourstenu() ? Changement::echec : Changement::occupee;
    return Changement::faite;
}

std::string nomcourt(const std::string& chemin) {
    const size_t s = chemin.find_last_of(std::string("/") + separateur);
    return s == std::string::npos ? chemin : chemin.substr(s + 1);
}

bool dossierinscriptible(const std::string& dossier) {
    const std::string essai = dossier + ".essai." + poste() + "." + jeton();
    if (!creerfichier(essai, "")) return false;
    std::error_code e;
    fs::remove(chemindisque(essai), e);
    return true;
}
