import { asRecord, field, isNumber, isString, own } from './narrow';

/** The host's answer to `http.head`, checked once: what a Response is built from. */
export interface HostHead {
  status: number;
  headers: Headers;
  /** The final address, after redirects. */
  url: string;
}

function headersOf(list: unknown): Headers {
  const headers = new Headers();
  if (!Array.isArray(list)) return headers;
  for (const pair of list) {
    if (!Array.isArray(pair) || typeof pair[0] !== 'string' || typeof pair[1] !== 'string') continue;
    try {
      headers.append(pair[0], pair[1]);
    } catch {
      // a header a Response cannot hold (not a byte string) is left out
    }
  }
  return headers;
}

export function parseHead(answer: unknown): HostHead {
  const head = asRecord(answer, 'http.head');
  return {
    status: field(head, 'status', isNumber),
    headers: headersOf(own(head, 'headers')),
    url: field(head, 'url', isString),
  };
}
