/*
 * Holds the one gc_state all callers share, built on first use.
 */
#include "generation/gc_state.h"

gc_state &gc_state::shared()
{
    static gc_state state;
    return state;
}
