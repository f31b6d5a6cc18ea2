// Events the host sends to the page. The bridge hands each one to `deliverHostEvent`; the rest of
// the interface only listens.

type HostEventHandler = (payload: unknown) => void;

const handlers = new Map<string, Set<HostEventHandler>>();

/** Calls `handler` with the payload of every host event `name`; returns the unlisten operation. */
export function listenHostEvent(name: string, handler: HostEventHandler): () => void {
  const set = handlers.get(name) ?? new Set<HostEventHandler>();
  handlers.set(name, set);
  set.add(handler);
  return () => {
    set.delete(handler);
  };
}

export function deliverHostEvent(name: string, payload: unknown): void {
  for (const handler of [...(handlers.get(name) ?? [])]) handler(payload);
}
