/**
 * The entry of `table` for the site an id names, as a movie id names the second source
 * ("<site>:<slug>"); an id naming none of them belongs to `bare`, whose ids carry no prefix.
 */
export function bySiteOfId<Site extends string, Entry>(
  table: Readonly<Record<Site, Entry>>,
  bare: Site,
  id: string,
): Entry {
  const sites = Object.keys(table) as Site[];
  const named = sites.find((site) => site !== bare && id.startsWith(`${site}:`));
  return table[named ?? bare];
}
