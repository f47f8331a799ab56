#pragma once
// Whether the conditions of a point figure tell a right figure from a wrong
// one: the figures a pupil can reach by moving its points, the conditions
// checked on them as the player checks them, and a search for a figure the
// conditions accept although its shape is not the solution's.
//
// Units: grid positions 1..100 (row (p - 1) div 10 from the top, column
// (p - 1) mod 10 from the left); the points of a figure in a vector, A first;
// condition lines in Windows-1252, as opération lines 3 onward hold them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The points the pupil may move (0-based): every point in figure mode 0, only
// C in mode 1 and only D in mode 2, as the player chooses them.
std::vector<int> pointsmobiles(int nombre, int mode);

// The condition lines of an item checked on many figures: each line is worked
// out once for the positions of the points it names, then remembered.
class Conditions {
  public:
    explicit Conditions(std::vector<std::string> lignes, int nombre);
    // Whether every line holds, as the player's check finds it.
    bool tenues(const std::vector<int>& positions);
    // The first line that fails (0-based); -1 when all hold.
    int premiereratee(const std::vector<int>& positions);

  private:
    struct Ligne {
        std::string texte;
        std::vector<int> points;                 // the points it names, 0-based
        std::unordered_map<uint64_t, bool> vues; // by the positions of those points
    };
    std::vector<Ligne> lignes_;
    int nombre_;
    bool tenue(size_t k, const std::vector<int>& positions);
};

// Visits the figures a pupil can reach: from the start and from the solution,
// each movable point at every position of the grid, then each pair of movable
// points at every pair of positions, then tirages figures with every movable
// point at a random position (drawn from graine, so the visit is the same at
// each run). visite returns false to stop the visit.
void parcourirfigures(const std::vector<int>& depart, const std::vector<int>& solution, int mode,
                      int tirages, unsigned graine,
                      const std::function<bool(const std::vector<int>&)>& visite);

// Whether two figures of one item have the same shape: the same lengths of
// their drawn lines and the same angles between drawn lines that meet, in
// drawing order; a closed figure (mode 0) may be read from any of its points,
// in either direction.
bool memeforme(const std::vector<int>& a, const std::vector<int>& b, int mode);

// A figure the pupil can reach that the conditions accept but whose shape is
// not the solution's; none when the conditions pin the solution's shape on
// every figure tried. depart and solution have the same number of points.
std::optional<std::vector<int>> figureacceptee(const std::vector<int>& depart,
                                               const std::vector<int>& solution, int mode,
                                               const std::vector<std::string>& conditions);
