#pragma once
// The password file "motpasse": the access-rights string and the two passwords.
// Reads fichiermotpasse into droitsacces, motpasseenseignant and
// motpassegestionnaire; a missing or unreadable file opens everything to everybody.
void liremotspasse();
