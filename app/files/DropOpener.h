#pragma once
// Dropping a file on any window of the program opens it, as File › Open would.

namespace DropOpener {

// Lets every window of the program, and every one it opens later, take dropped files.
void Install();

}  // namespace DropOpener
