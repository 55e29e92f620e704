/*
 * Reads one variable directly and four values through references, then joins the results with line
 * breaks into `test`.
 */
#include "game/utils/variables/z_VarExample1.hpp"

#include "game/utils/extensions/TextForm.hpp"

void z_VarExample1::Test() {
    test = text_form::Of(floatVar->Value()) + "\n" + text_form::Of(floatVarReference.Value()) + "\n" +
           text_form::Of(intVarReference.Value()) + "\n" + text_form::Of(boolVarReference.Value()) + "\n" +
           stringVarReference.Value();
}
