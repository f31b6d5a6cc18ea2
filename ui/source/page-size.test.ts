import { describe, expect, it } from 'vitest';
import { installHostBackend } from '../host';
import { fetchHtml } from './fetch';
import { MAX_PAGE_BYTES, PAGE_NOT_FOUND_TEXT, isSizeRefusal } from './page-size';
import { scriptedHost } from './testing/scripted-host';

const PAGE = 'https://anime.test/anime/frieren/';
const CHUNK = 64 * 1024;

/** A page of `size` bytes sent in chunks; counts the chunks the reader asked for. */
function chunkedPage(size: number, headers: Record<string, string> = {}) {
  const sent = { chunks: 0 };
  const encoder = new TextEncoder();
  let left = size;
  const body = new ReadableStream<Uint8Array>({
    pull(controller) {
      if (left <= 0) return controller.close();
      const length = Math.min(CHUNK, left);
      left -= length;
      sent.chunks += 1;
      controller.enqueue(encoder.encode(`<p>${'x'.repeat(length - 7)}</p>`));
    },
  });
  return { response: new Response(body, { headers }), sent };
}

async function failureOf(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => expect.unreachable('the page should have been refused'),
    (failure: unknown) => failure,
  );
}

describe('the size bound of a page', () => {
  it('parses a page of exactly the bound', async () => {
    const { response } = chunkedPage(MAX_PAGE_BYTES);
    installHostBackend(scriptedHost(() => response));
    const doc = await fetchHtml(PAGE);
    expect(doc.querySelectorAll('p')).toHaveLength(MAX_PAGE_BYTES / CHUNK);
  });

  it.each([
    ['the adapter names', 'Anime tidak ditemukan.', 'Anime tidak ditemukan.'],
    ['no adapter names', undefined, PAGE_NOT_FOUND_TEXT],
  ])('refuses one byte more with the not-found sentence %s, reading no further', async (_, text, message) => {
    const { response, sent } = chunkedPage(MAX_PAGE_BYTES * 4);
    installHostBackend(scriptedHost(() => response));
    const failure = await failureOf(fetchHtml(PAGE, undefined, text));
    expect(failure).toMatchObject({ name: 'ApiError', message, status: 404 });
    expect(isSizeRefusal(failure)).toBe(true);
    // The reader stopped at the first chunk past the bound (the stream may have one more queued).
    expect(sent.chunks).toBeLessThanOrEqual(MAX_PAGE_BYTES / CHUNK + 2);
  });

  it('refuses a page whose declared length is over the bound without reading its body', async () => {
    const { response, sent } = chunkedPage(CHUNK, { 'Content-Length': String(MAX_PAGE_BYTES + 1) });
    installHostBackend(scriptedHost(() => response));
    expect(isSizeRefusal(await failureOf(fetchHtml(PAGE)))).toBe(true);
    expect(sent.chunks).toBeLessThanOrEqual(1);
  });

  it('is not a size refusal when the page is missing', async () => {
    installHostBackend(scriptedHost(() => new Response('gone', { status: 404 })));
    expect(isSizeRefusal(await failureOf(fetchHtml(PAGE)))).toBe(false);
  });
});
