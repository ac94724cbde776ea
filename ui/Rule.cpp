/*
 * Names the rule and gives setColours its one colour twice.
 */
#include "Rule.h"

#include "Look.h"

namespace kavo {

Rule::Rule(const QString &name, const QColor &colour, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setColours(this, colour, colour);
}

}  // namespace kavo
