#pragma once
// Counts the program's heap allocations: linking velorix_alloc_counter
// replaces the global operator new (every plain and aligned form, the
// nothrow ones through them) with one that counts and then allocates with
// malloc. The count is of the whole process, every thread, so a test or a
// benchmark that counts runs in a binary of its own.
namespace velorix::testing {

// The allocations made since the program started.
long allocationCount() noexcept;

}  // namespace velorix::testing
