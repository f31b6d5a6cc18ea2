/** Parses markup the way the source layer does: a document whose scripts never run. */
export function page(html: string): Document {
  return new DOMParser().parseFromString(html, 'text/html');
}
