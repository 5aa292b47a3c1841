// The two ways mail clients read the e-mail snippet.

// Every client but classic Outlook: what stands inside
// <!--[if mso]> ... <![endif]--> is a comment to it.
export function ModernReading(text) {
  return text.replace(/<!--\[if mso\]>[\s\S]*?<!\[endif\]-->/g, '');
}

// Classic Outlook for Windows (Word): it opens those parts and skips what
// stands between <!--[if !mso]><!--> and <!--<![endif]-->.
export function ClassicReading(text) {
  return text
    .replace(/<!--\[if !mso\]><!-->[\s\S]*?<!--<!\[endif\]-->/g, '')
    .replace(/<!--\[if mso\]>/g, '')
    .replace(/<!\[endif\]-->/g, '');
}
