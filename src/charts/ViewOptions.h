#pragma once

/// Every option of one chart: layout distances, box contents, colours, fonts, marker and
/// IBD selections. Each view embeds one and the copy command keeps one (CopiedViewOptions).
/// The options, their built-in defaults, the overview defaults and their key=value form
/// are added with the view-options work; until then a view's options hold nothing.
class TViewOptions {};
