/*
 * Holds back at most one freed block per thread, so that the next request for exactly that size
 * gets the same address again.
 */
#include "Harness/AddressReuse.h"

#include <new>
#include <utility>

namespace fendracor
{
namespace
{

thread_local std::size_t sizeToReuse = 0;
thread_local void* keptBlock = nullptr;

} // namespace

AddressReuse::AddressReuse (std::size_t blockSize)
{
    sizeToReuse = blockSize;
}

AddressReuse::~AddressReuse()
{
    const auto size = sizeToReuse;
    // Cleared before the block is freed: the sized delete asks keepBlock, which would otherwise
    // keep the same block again.
    sizeToReuse = 0;

    if (keptBlock != nullptr)
        ::operator delete (std::exchange (keptBlock, nullptr), size);
}

void* detail::takeKeptBlock (std::size_t size)
{
    if (size == 0 || size != sizeToReuse)
        return nullptr;

    return std::exchange (keptBlock, nullptr);
}

bool detail::keepBlock (void* block, std::size_t size)
{
    if (block == nullptr || size == 0 || size != sizeToReuse || keptBlock != nullptr)
        return false;

    keptBlock = block;
    return true;
}

} // namespace fendracor
