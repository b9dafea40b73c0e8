// Provisório: as formas chegam no ramo das formas.
#include "generation/Formas.hpp"
