#pragma once
// Windows, controls and drawing surfaces, in the program's own terms: the one
// header screens include. Units and colours are told in controle.h.
#include "platform/boutons.h"
#include "platform/cadres.h"
#include "platform/controle.h"
#include "platform/fenetre.h"
#include "platform/minuterie.h"
#include "platform/principale.h"
#include "platform/saisies.h"
