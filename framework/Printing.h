#pragma once
// Printing a view at its true size: 150 mm on the screen is 150 mm on paper.

#include <memory>
#include <string>
#include <string_view>

#include "framework/Views.h"

namespace Printing {

struct Par {
    std::string title;  // the document name the print job carries
};

std::shared_ptr<Par> NewDefaultPar(std::string_view title);

// Asks the user through the system print dialog (which also prints to a PDF file) and
// prints v onto a printer frame at the top-left corner of the page.
void PrintView(Views::View& v, const Par& par);

}  // namespace Printing
