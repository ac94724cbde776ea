/*
 * Ends the app by running unloadAllFormsAndEnd through carryOn.
 */
#include "Shutdown.h"

#include "CarryOn.h"
#include "Form.h"

namespace kavo::modHelp {

void ShutdownApplication()
{
    carryOn([] { unloadAllFormsAndEnd(); });
}

}  // namespace kavo::modHelp
