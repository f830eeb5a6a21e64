#pragma once

#include <cstddef>

namespace fendracor
{

/** While it lives, the next object of this size that is deleted on this thread is kept, and handed to the next one
    of the same size that is made: the new object takes the address of the one just gone, as an allocator may do at
    any time. For faults that show only then. The test's thread only.
*/
class AddressReuse
{
public:
    explicit AddressReuse (std::size_t blockSize);
    ~AddressReuse();

    AddressReuse (const AddressReuse&) = delete;
    AddressReuse& operator= (const AddressReuse&) = delete;
};

namespace detail
{
/** Called by the harness's operator new and sized operator delete. */
void* takeKeptBlock (std::size_t size);
bool keepBlock (void* block, std::size_t size);
} // namespace detail

} // namespace fendracor
