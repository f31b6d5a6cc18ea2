import { ApiError } from './api-error';

/** Pages are read up to this size; the largest the sites serve (the A–Z list) is about 1 MB. */
export const MAX_PAGE_BYTES = 4 * 1024 * 1024;

/** The not-found sentence of a page that no adapter names more precisely. */
export const PAGE_NOT_FOUND_TEXT = 'Halaman tidak ditemukan.';

/** A page refused for its size. The same page would come back, so it is not asked for again. */
export class OversizedPageError extends ApiError {}

export function isSizeRefusal(failure: unknown): boolean {
  return failure instanceof OversizedPageError;
}

function declaredLength(response: Response): number | null {
  const length = Number(response.headers.get('Content-Length') ?? Number.NaN);
  return Number.isFinite(length) ? length : null;
}

function joined(chunks: readonly Uint8Array[], size: number): Uint8Array {
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.byteLength;
  }
  return bytes;
}

/**
 * The body as UTF-8 text, or null once it passes `limit` bytes: the rest is not received, so an
 * oversized page costs no more memory than the limit.
 */
export async function boundedText(response: Response, limit: number): Promise<string | null> {
  if ((declaredLength(response) ?? 0) > limit) {
    await response.body?.cancel().catch(() => undefined);
    return null;
  }
  if (!response.body) return '';
  const reader = response.body.getReader();
  const chunks: Uint8Array[] = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.byteLength;
    if (size > limit) {
      await reader.cancel().catch(() => undefined);
      return null;
    }
    chunks.push(value);
  }
  return new TextDecoder().decode(joined(chunks, size));
}
