/*
 * Holds one pointer for the whole program, which installation sets and each lookup reads, stopping
 * the program through qFatal if it is still null.
 */
#include "mfigureservices.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<const MFigureServices*> g_services{ nullptr };

} // namespace

MFigureServices::~MFigureServices() = default;

void installFigureServices(const MFigureServices* services)
{
    g_services.store(services);
}

const MFigureServices& figureServices()
{
    const MFigureServices* services = g_services.load();
    if (!services)
        qFatal("Figures were used before the static set-up installed their classes");
    return *services;
}
