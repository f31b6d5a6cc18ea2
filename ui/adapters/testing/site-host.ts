import { installHostBackend } from '../../host';
import { type RecordedRequest, scriptedHost } from '../../source/testing/scripted-host';

export type { RecordedRequest };

/** Answers one request, or undefined for an address the test's sites do not serve (404). */
export type SiteAnswer = (url: URL, request: RecordedRequest) => Response | Promise<Response> | undefined;

export function html(text: string): Response {
  return new Response(text, { headers: { 'Content-Type': 'text/html; charset=UTF-8' } });
}

export function json(value: unknown): Response {
  return new Response(JSON.stringify(value), { headers: { 'Content-Type': 'application/json' } });
}

/** Installs a host whose HTTP client answers from the test's sites and records every request. */
export function serveSites(answer: SiteAnswer) {
  const host = scriptedHost(
    async (request) => (await answer(new URL(request.url), request)) ?? new Response('', { status: 404 }),
  );
  installHostBackend(host);
  return host;
}

/** The form fields of a recorded post, in order. */
export function formFields(request: RecordedRequest): [string, string][] {
  return [...new URLSearchParams(request.body ?? '')];
}

/** A Filedon player page whose state names this file, the way the real one keeps it. */
export function filedonPlayer(fileUrl: string): Response {
  const state = JSON.stringify({ props: { url: fileUrl, files: { mime_type: 'video/mp4' } } });
  return html(`<div id="app" data-page="${state.replaceAll('"', '&quot;')}"></div>`);
}
