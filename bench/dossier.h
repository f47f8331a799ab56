#pragma once
// A folder of the benchmarks' own under the system's temporary folder, removed
// with everything in it afterwards. chemin ends with the separator.
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <filesystem>
#include <random>
#include <string>

struct DossierBanc {
    DossierBanc() {
        std::random_device r;
        p = std::filesystem::temp_directory_path() / ("quadrivel-bench-" + std::to_string(r()));
        std::filesystem::create_directories(p);
        chemin = cp1252(p.string()) + separateur;
    }
    ~DossierBanc() {
        std::error_code e;
        std::filesystem::remove_all(p, e);
    }
    DossierBanc(const DossierBanc&) = delete;
    DossierBanc& operator=(const DossierBanc&) = delete;
    std::filesystem::path p;
    std::string chemin;
};
