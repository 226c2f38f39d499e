// The little of XML that the bake has to understand itself; the renderer checks the rest.

export function parseAttributes(text) {
  const pairs = [...text.matchAll(/([\w:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)];
  return Object.fromEntries(pairs.map(([, name, double, single]) => [name, double ?? single]));
}

export function formatAttributes(attributes) {
  return Object.entries(attributes).map(([name, value]) => ` ${name}="${value}"`).join('');
}

/** Splits a document into its root's attributes and its content; undefined when it has no `<svg>` root. */
export function splitRoot(text) {
  const match = /<svg\b([^>]*)>([\s\S]*)<\/svg>\s*$/.exec(text.replace(/<!--[\s\S]*?-->/g, ''));
  return match ? { attributes: parseAttributes(match[1]), body: match[2] } : undefined;
}

/** Prefixes every id and every reference to one, so that several documents can share a root. */
export function prefixIds(body, prefix) {
  return body.replace(/(\sid=["']|url\(#|href=["']#)/g, `$1${prefix}`);
}

/** Replaces each `<image href="scheme:name"/>` with what `replace(reference, otherAttributes)` returns. */
export function replaceEmbeds(body, replace) {
  return body.replace(/<image\b([^>]*?)(?:\/>|>\s*<\/image>)/g, (element, text) => {
    const { href, ...attributes } = parseAttributes(text);
    return /^(emoji|art):/.test(href ?? '') ? replace(href, attributes) : element;
  });
}
