import { json, type Site } from './site-server';

interface KnownTitle {
  match: RegExp;
  titles: { en_jp?: string; en?: string };
  canonicalTitle: string;
}

// What Kitsu answers for the searches the tests and the demo make; anything else is unknown to it.
const KNOWN: Record<string, KnownTitle[]> = {
  anime: [
    {
      // The English title finds nothing on the anime source itself: only the widened search does.
      match: /frieren|sousou|beyond journey/i,
      titles: { en_jp: 'Sousou no Frieren', en: 'Frieren: Beyond Journey’s End' },
      canonicalTitle: 'Sousou no Frieren',
    },
  ],
  manga: [
    {
      match: /frieren|sousou/i,
      titles: { en_jp: 'Sousou no Frieren', en: 'Frieren: Beyond Journey’s End' },
      canonicalTitle: 'Frieren',
    },
  ],
};

export function kitsuSite(): Site {
  return ({ url }) => {
    const kind = /^\/api\/edge\/(anime|manga)$/.exec(url.pathname)?.[1];
    if (!kind) return undefined;
    const text = url.searchParams.get('filter[text]') ?? '';
    const data = (KNOWN[kind] ?? [])
      .filter((known) => known.match.test(text))
      .map((known, index) => ({
        id: String(index + 1),
        type: kind,
        attributes: { canonicalTitle: known.canonicalTitle, titles: known.titles },
      }));
    return { ...json({ data, meta: { count: data.length } }), type: 'application/vnd.api+json' };
  };
}
