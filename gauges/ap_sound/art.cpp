// Artwork of the autopilot-disconnect alert: its one black square.
#include "art/recipe.h"

using namespace art;

art::Recipe gauge_art() {
    return {
        {2, 10, 10, "background: black", [] { return Canvas(10, 10, BLACK); }},
    };
}
