#include "base/FreedMemory.h"

#include <malloc.h>

namespace engine {

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
