#pragma once
// Standard commands of the host: opening views, forms and documents.

#include <string_view>

namespace StdCmds {

// Opens the view last deposited with Views::Deposit in a new document window.
void Open();
// Opens the form stored at `path` as a non-modal tool window titled `title`, or brings the
// window with that title to the front when one is open. A form that cannot be loaded is
// reported and nothing opens.
void OpenAuxDialog(std::string_view path, std::string_view title);
// Opens the rich-text document stored at `path`, read-only, in a document window.
void OpenDoc(std::string_view path);

}  // namespace StdCmds
