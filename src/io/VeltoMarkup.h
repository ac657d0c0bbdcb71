#pragma once

#include <QString>
#include <QStringView>

// Escaping of text placed between message tags.
namespace VeltoMarkup {

// Replaces < > & " by &lt; &gt; &amp; &quot;. Anything else is kept as is.
QString escaped(QStringView text);

// escaped() plus carriage return and line feed as character references: a raw
// one would end the request line early and let the rest of a typed value
// reach the speaker as a request of its own.
QString escapedArgument(QStringView text);

} // namespace VeltoMarkup
