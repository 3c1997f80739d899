/*
 * Holds one program-wide pointer to the graph services: installGraphServices stores it without
 * taking ownership, and graphServices returns it as a reference or stops the program while it is
 * null.
 */
#include "mgraphservices.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<const MGraphServices*> g_graphServices{ nullptr };

} // namespace

MGraphServices::~MGraphServices() = default;

void installGraphServices(const MGraphServices* services)
{
    g_graphServices.store(services);
}

const MGraphServices& graphServices()
{
    const MGraphServices* services = g_graphServices.load();
    if (!services)
        qFatal("Graphs were used before the static set-up installed their classes");
    return *services;
}
