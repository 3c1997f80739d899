// The built-in data sets by catalogue id. Each family of sets keeps its
// fillers in a file of its own beside this one; a set joins the catalogue
// with one case here, an adapter that calls its filler (the synthetic sets
// 102 to 116 with the row count, every other set without it).

#include "mrealworlddata.h"

MRealWorldData::Filler builtInDataSetFiller(int id)
{
    switch (id) {
    default:
        // Not built in yet: a load that draws this id finds no set.
        return nullptr;
    }
}
