#pragma once
// Stacks of unit cubes: the description of a stack, the cubes to draw in
// their order, and the help that counts the cubes layer by layer. Pure logic.
//
// A description holds 125 cells of a 5 x 5 x 5 block: cell n (0-based) =
// c + 5 r + 25 h, column c 0 (left) to 4, row r 0 (back) to 4 (front), layer h
// 0 (bottom) to 4 (top). A cell holds a cube when its character is not "0".
// Texts are Windows-1252.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int cellesvolume = 125;

// Every "&" removed, then completed with "0" and cut to 125 characters.
std::string normaliservolume(std::string_view description);

// One cube of a stack, with the top-left corner of its picture in pixels at
// scale 1 (15 twips per pixel).
struct CubeVolume {
    int c = 0, r = 0, h = 0;
    int x = 0, y = 0;
};
// The cubes of a normalised description in drawing order: bottom layer first,
// within a layer the back row first, within a row from the left.
std::vector<CubeVolume> cubesvolume(std::string_view normalisee);

// The unit of the answer: what follows "]10 " in the answer line (at most 20
// characters); found is false when the line has no "]10 ".
struct UniteVolume {
    bool trouvee = false;
    std::string texte;
};
UniteVolume unitevolume(std::string_view lignereponse);

// A stack whose unit is dice ("dés", "dé") is drawn as dice: the cube with
// the dots of a face on its front and one dot on its top. The face a cube
// shows in front (2 to 5, as a die whose top is 1) changes from one cube to
// the next; pointsde(1 to 6) gives the dots' centres of a front face and of
// the top, in
// the cube picture's pixels (48 x 48, front face x 1 to 31, y 12 to 46; top
// face y 1 to 10), each a disc of radius rayonpointde.
bool unitedes(const std::string& unite);
inline constexpr double rayonpointde = 2.5;
int facede(const CubeVolume& c);
std::vector<std::array<double, 2>> pointsde(int face);

// One request for help. couche is the layer counter before the request (0 to
// 5); the result gives the counter after it.
struct AideVolume {
    int couche = 0;
    std::string texte1, texte2;
    // The number of cubes of the layer shown ("1" cells only), or -1 when the
    // help asks to add the layers.
    int nombre = -1;
    std::string nombretexte; // its last two characters, as printed beside the stack
    bool methode = false;    // the hint says how to count, without a number
};
// The hint of the next layer (couche 0..5 counted so far), naming what is
// counted after the unit (boîtes, caisses, dés; cubes otherwise). methode:
// a stack of one layer first gets how to count it, not its count (which is
// the whole answer).
AideVolume aidevolume(std::string_view normalisee, int couche, std::string_view unite,
                      bool methode = false);
