import { describe, expect, it, vi } from 'vitest';
import { installHostBackend } from '../../host';
import { KITSU_API_BASE } from '../../source';
import { type ScriptedAnswer, scriptedHost } from '../../source/testing/scripted-host';
import { fetchAltTitles } from './alt-titles';
import { type SearchItem, deriveQueries, rankResults, widenedSearch } from './widened-search';

const AOT = { en_jp: 'Shingeki no Kyojin', en: 'Attack on Titan' };

function resource(canonicalTitle: unknown, titles: Record<string, unknown> = {}) {
  return { id: '1', type: 'anime', attributes: { canonicalTitle, titles } };
}

function kitsuAnswer(...data: unknown[]): ScriptedAnswer {
  return () => new Response(JSON.stringify({ data }));
}

function item(id: string, title = id): SearchItem {
  return { id, title };
}

function ids(items: readonly SearchItem[]): string[] {
  return items.map((entry) => entry.id);
}

/** A base search answering from a table of results per text and recording what it was asked. */
function searchFrom(results: Record<string, SearchItem[] | Error>) {
  const asked: string[] = [];
  const search = async (text: string) => {
    asked.push(text);
    const answer = results[text] ?? [];
    if (answer instanceof Error) throw answer;
    return answer;
  };
  return { asked, search };
}

describe('fetchAltTitles', () => {
  it('asks Kitsu for three resources of the kind and reads their title sets in order', async () => {
    const host = scriptedHost(
      kitsuAnswer(
        resource('Attack on Titan', AOT),
        resource('  ', { en_jp: 'Shingeki no Kyojin Season 2', en: '' }),
        { id: '3' },
        resource('Fourth'),
      ),
    );
    installHostBackend(host);
    await expect(fetchAltTitles('aot & co', 'manga')).resolves.toEqual([
      ['Shingeki no Kyojin', 'Attack on Titan', 'Attack on Titan'],
      ['Shingeki no Kyojin Season 2'],
      [],
    ]);
    expect(host.requests[0]).toMatchObject({
      url: `${KITSU_API_BASE}/manga?filter[text]=aot%20%26%20co&page[limit]=3&fields[manga]=canonicalTitle,titles`,
      headers: { Accept: 'application/vnd.api+json' },
    });
  });

  it.each([{}, { data: null }, { data: { id: '1' } }, { errors: [{ status: '400' }] }, []])(
    'an answer without a resource list %j gives no title sets',
    async (answer) => {
      installHostBackend(scriptedHost(() => new Response(JSON.stringify(answer))));
      await expect(fetchAltTitles('aot', 'anime')).resolves.toEqual([]);
    },
  );
});

describe('deriveQueries', () => {
  const aotCandidates = ['Shingeki no Kyojin', 'Attack on Titan', 'Attack on Titan'];

  it.each([
    ['aot, first resource only', 'aot', aotCandidates, ['Shingeki no Kyojin', 'Attack on Titan']],
    [
      'aot with a second resource',
      'aot',
      [...aotCandidates, 'Shingeki no Kyojin Season 2', 'Attack on Titan: Junior High', 'Attack on Titan Season 2'],
      ['Shingeki no Kyojin', 'Attack on Titan'],
    ],
    [
      'aot with a second resource bringing a new title',
      'aot',
      [...aotCandidates, 'Shingeki! Kyojin Chuugakkou', 'Attack on Titan: Junior High', 'Fourth Title'],
      ['Shingeki no Kyojin', 'Attack on Titan', 'Shingeki! Kyojin Chuugakkou'],
    ],
    ['the user typed an alternative title', 'attack on titan', aotCandidates, ['Shingeki no Kyojin']],
    ['case, spaces and punctuation only', 'shingeki-no kyojin!', ['SHINGEKI NO KYOJIN', 'Shingeki  no Kyojin'], []],
    ['a subtitle after a colon', 'x', ['Kaguya-sama: Love Is War'], ['Kaguya-sama']],
    ['a base too short to search', 'x', ['  K: Return of Kings  '], ['K: Return of Kings']],
    ['candidates too short or empty', 'x', ['Ao', '!!', ''], []],
    ['more than the limit', 'x', ['One Piece', 'Naruto', 'Bleach', 'Gintama'], ['One Piece', 'Naruto', 'Bleach']],
  ])('%s', (_, text, candidates, expected) => {
    expect(deriveQueries(text, candidates)).toEqual(expected);
  });

  it('honours a smaller limit', () => {
    expect(deriveQueries('x', ['One Piece', 'Naruto'], 1)).toEqual(['One Piece']);
  });
});

describe('rankResults', () => {
  it('lists an item found twice once, at its place in the base results', () => {
    const own = [item('b', 'Beta'), item('a', 'Alpha')];
    const derived = [item('c', 'Gamma'), item('a', 'Alpha (derived)')];
    const ranked = rankResults([own, derived], ['zzz']);
    expect(ranked).toEqual([item('b', 'Beta'), item('a', 'Alpha'), item('c', 'Gamma')]);
  });

  it('drops items below 0.3 once one item matches a reference closely', () => {
    const ranked = rankResults(
      [[item('far', 'Naruto'), item('near', 'Frieren Sub Indo'), item('some', 'Frieren Movie Special')]],
      ['Sousou no Frieren', 'Frieren'],
    );
    expect(ids(ranked)).toEqual(['near', 'some']);
  });

  it.each([
    // abcd/abce share 2 of 3 + 3 pairs: about 0.67, below 0.8, so nothing goes.
    ['abcd', 'abce', ['close', 'far']],
    // abcdef/abcdeg share 4 of 5 + 5 pairs: exactly 0.8, so the unrelated item goes.
    ['abcdef', 'abcdeg', ['close']],
  ])('a closest item %j against %j keeps %j', (closest, reference, expected) => {
    const ranked = rankResults([[item('far', 'zzzz'), item('close', closest)]], [reference]);
    expect(ids(ranked)).toEqual(expected);
  });

  it('with only a one-character text, ranks against nothing and keeps the merged order', () => {
    const ranked = rankResults([[item('1', 'Zeta'), item('2', 'A')], [item('3', 'Alpha')]], ['a']);
    expect(ids(ranked)).toEqual(['1', '2', '3']);
  });

  it('with a one-character text, ranks on the other references', () => {
    const ranked = rankResults([[item('1', 'Naruto'), item('2', 'Alpha Beta')]], ['a', 'Alpha Beta']);
    expect(ids(ranked)).toEqual(['2']);
  });
});

describe('widenedSearch', () => {
  it('searches the derived titles and ranks everything against the text and the first resource', async () => {
    installHostBackend(scriptedHost(kitsuAnswer(resource('Attack on Titan', AOT))));
    const { asked, search } = searchFrom({
      aot: [item('aot-junior', 'AOT Junior High')],
      'Shingeki no Kyojin': [item('snk-3', 'Shingeki no Kyojin Season 3'), item('snk', 'Shingeki no Kyojin')],
      'Attack on Titan': [item('snk', 'Shingeki no Kyojin'), item('naruto', 'Naruto')],
    });
    const results = await widenedSearch('aot', 'anime', search);
    expect(asked).toEqual(['aot', 'Shingeki no Kyojin', 'Attack on Titan']);
    // Both contain a reference (score 1) and keep their merged order; Naruto is dropped.
    expect(ids(results)).toEqual(['snk', 'aot-junior', 'snk-3']);
  });

  it.each([
    ['knows nothing', kitsuAnswer()],
    ['answers an error status', () => new Response('{}', { status: 503 })],
    ['answers something other than JSON', () => new Response('<html></html>')],
    ['cannot be reached', () => Promise.reject(new TypeError('offline'))],
  ])('when Kitsu %s, gives the base results ranked against the text alone', async (_, answer) => {
    installHostBackend(scriptedHost(answer));
    const { asked, search } = searchFrom({ frieren: [item('x', 'Naruto'), item('f', 'Sousou no Frieren')] });
    expect(ids(await widenedSearch('frieren', 'anime', search))).toEqual(['f']);
    expect(asked).toEqual(['frieren']);
  });

  it('a failing derived search is left out', async () => {
    installHostBackend(scriptedHost(kitsuAnswer(resource('Attack on Titan', AOT))));
    const { search } = searchFrom({
      aot: [item('naruto', 'Naruto')],
      'Shingeki no Kyojin': new Error('503'),
      'Attack on Titan': [item('snk', 'Attack on Titan')],
    });
    expect(ids(await widenedSearch('aot', 'anime', search))).toEqual(['snk']);
  });

  it('a failing search for the text fails the whole with its error', async () => {
    installHostBackend(scriptedHost(kitsuAnswer(resource('Attack on Titan', AOT))));
    const failure = new Error('Sumber anime mengembalikan error (500).');
    const { search } = searchFrom({ aot: failure, 'Attack on Titan': [item('snk')] });
    await expect(widenedSearch('aot', 'anime', search)).rejects.toBe(failure);
  });

  it('starts the derived searches only after both the base search and Kitsu have finished', async () => {
    let answerKitsu: (response: Response) => void = () => undefined;
    installHostBackend(scriptedHost(() => new Promise<Response>((resolve) => (answerKitsu = resolve))));
    let answerOwn: (items: SearchItem[]) => void = () => undefined;
    const search = vi.fn((text: string) =>
      text === 'aot' ? new Promise<SearchItem[]>((resolve) => (answerOwn = resolve)) : Promise.resolve([item(text)]),
    );
    const running = widenedSearch('aot', 'anime', search);
    await vi.waitFor(() => expect(search).toHaveBeenCalledTimes(1));
    answerOwn([item('own')]);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(search).toHaveBeenCalledTimes(1);
    answerKitsu(new Response(JSON.stringify({ data: [resource('Attack on Titan', AOT)] })));
    await running;
    expect(search.mock.calls.map(([text]) => text)).toEqual(['aot', 'Shingeki no Kyojin', 'Attack on Titan']);
  });

  describe('a cancellation by the caller passes through', () => {
    const reason = new DOMException('left the page', 'AbortError');

    it('from the Kitsu request', async () => {
      const controller = new AbortController();
      installHostBackend(scriptedHost(() => new Promise<Response>(() => controller.abort(reason))));
      const { search } = searchFrom({ aot: [item('a')] });
      await expect(widenedSearch('aot', 'anime', search, controller.signal)).rejects.toBe(reason);
    });

    it('from the search for the text', async () => {
      const controller = new AbortController();
      installHostBackend(scriptedHost(kitsuAnswer()));
      const search = async () => {
        controller.abort(reason);
        throw reason;
      };
      await expect(widenedSearch('aot', 'anime', search, controller.signal)).rejects.toBe(reason);
    });

    it('from a derived search', async () => {
      const controller = new AbortController();
      installHostBackend(scriptedHost(kitsuAnswer(resource('Attack on Titan', AOT))));
      const search = async (text: string) => {
        if (text === 'aot') return [item('a')];
        controller.abort(reason);
        throw reason;
      };
      await expect(widenedSearch('aot', 'anime', search, controller.signal)).rejects.toBe(reason);
    });
  });
});
