#include "admin/menulecon.h"

menulecon::menulecon() = default;
