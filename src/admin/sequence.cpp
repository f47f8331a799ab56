#include "admin/sequence.h"

sequence::sequence() = default;
