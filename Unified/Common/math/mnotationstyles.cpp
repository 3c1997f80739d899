/*
 * Keeps three process-wide notation settings, stored unchecked and read through getters. Each
 * access is atomic but relaxed, so a thread reading during setNotationStyles may see one new value
 * beside one old.
 */
#include "mnotationstyles.h"

#include <atomic>

namespace {

std::atomic<int> g_greatestInteger { 3 };
std::atomic<int> g_combinatorics { 0 };
std::atomic<int> g_vectorStyle { 0 };

} // namespace

int greatestIntegerStyle()
{
    return g_greatestInteger.load(std::memory_order_relaxed);
}

int combinatoricsStyle()
{
    return g_combinatorics.load(std::memory_order_relaxed);
}

void setNotationStyles(int greatestInteger, int combinatorics)
{
    g_greatestInteger.store(greatestInteger, std::memory_order_relaxed);
    g_combinatorics.store(combinatorics, std::memory_order_relaxed);
}

int vectorStyle()
{
    return g_vectorStyle.load(std::memory_order_relaxed);
}

void setVectorStyle(int style)
{
    g_vectorStyle.store(style, std::memory_order_relaxed);
}
