#pragma once

#include <QLatin1String>
#include <QStringView>

#include <optional>
#include <vector>

// The tokens of CSS Syntax 3 that colour text is written in: numbers,
// percentages, dimensions, identifiers, functions, hashes and the few
// delimiters a colour or a calculation uses.  Comments are white space.

enum class TCssKind {
    Number,
    Percentage,
    Dimension,
    Ident,
    Function, // a name and its opening bracket
    Hash,
    Comma,
    Slash,
    Plus,
    Minus,
    Star,
    Open, // a bracket without a name
    Close,
    Other, // anything else, which no colour has
};

struct TCssToken {
    TCssKind Kind = TCssKind::Other;
    double Value = 0;
    QStringView Name; // identifier, function, unit, a hash's text: as written
    QStringView Text; // the whole token as written
    bool SpaceBefore = false;

    bool Is(QLatin1String name) const { return Name.compare(name, Qt::CaseInsensitive) == 0; }
    bool IsIdent(QLatin1String name) const { return Kind == TCssKind::Ident && Is(name); }
};

// Nothing where the text is not made of such tokens: a comment that never
// ends, a number no double holds.
std::optional<std::vector<TCssToken>> Css_Tokens(QStringView Text);
