export const mangaPath = (id: string) => `/manga/${encodeURIComponent(id)}`;
export const readerPath = (id: string) => `/read/${encodeURIComponent(id)}`;
