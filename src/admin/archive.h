#pragma once
// « Archiver l'année »: the year's work put aside. The pupils and the journal
// of every group move into a dated archive folder beside the group folders
// ("archive-2026-12-17", then "archive-2026-12-17-2" for a second one the same
// day), into group folders of the same numbers, which the class table and the
// learning report read and never write. The groups start the new year empty;
// nothing is deleted, and a file of a group folder that is not a pupil's stays
// where it was.
//
// A pupil at work on another computer meanwhile finds his work in the archive
// at his next save: a note beside the group folder says where its pupils went,
// and he is told so.
#include "admin/inscriptionscorbeille.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Archive {
    Jour jour;
    int numero = 1; // 1 for the day's first archive, 2, 3... for the next ones
    bool operator==(const Archive&) const = default;
};
// "archive-2026-12-17", "archive-2026-12-17-2"; and back, none for any other
// name.
std::string nomarchive(const Archive& a);
std::optional<Archive> lirenomarchive(std::string_view nom);
// "du 17/12/2026", "du 17/12/2026 (2)": « l'archive du 17/12/2026 ».
std::string textearchive(const Archive& a);

// ---------------------------------------------------------------- on disk

// The archive folders of the students folder (ending with the separator), by
// their names, the newest first. A link is never taken for one.
std::vector<std::string> archives(const std::string& dossiereleves);

// What the archiving did with a group.
struct GroupeArchive {
    int groupe = 0;
    int eleves = 0;         // pupils moved into the archive
    int restes = 0;         // pupils that could not be moved, still in the group
    bool journal = true;    // false when its journal could not be moved (it stays)
};
struct Archivage {
    std::string dossier; // the archive folder's name; "" when none could be made
    std::vector<GroupeArchive> groupes;
};
// Moves every group's journal, then its pupils, into a new archive of the day;
// avancement is told the share done (0 to 1) after each group. A pupil whose
// file another computer holds for long stays where he is, and the others go on.
Archivage archiverannee(const std::string& dossiereleves, const Jour& aujourdhui,
                        const std::function<void(double)>& avancement = {});
