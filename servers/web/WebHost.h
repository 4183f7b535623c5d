#pragma once

#include "Backend.h"

namespace standin {

/// Opens the plain HTTP port, whose one page is the terms of service.
void serveWebPages(Backend& backend);

} // namespace standin
